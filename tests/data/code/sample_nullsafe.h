// Declares a root that owns one child object and an array of item objects, with the child classes
// first. Nothing here is annotated for nullability, so the declarations don't tell callers which
// object properties may be nil.
@interface students_Item : NSObject

@property (nonatomic, strong) NSString* name;
@property (nonatomic, assign) int age;
@property (nonatomic, strong) NSString* address;
@property (nonatomic, strong) NSString* gender;
@property (nonatomic, strong) NSArray* subjects;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Tteachers : NSObject

@property (nonatomic, strong) NSString* math;
@property (nonatomic, strong) NSString* english;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, strong) NSString* term;
@property (nonatomic, assign) int grade;
@property (nonatomic, assign) int class;
@property (nonatomic, strong) Tteachers* teachers;
@property (nonatomic, strong) NSArray* slogans;
@property (nonatomic, strong) NSArray* students; // array of students_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

