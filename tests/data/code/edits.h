// Declares School after the two classes it uses: Teacher as a property type, Student only in a
// comment on an array.
@interface Student : NSObject

@property (nonatomic, strong) NSString* name;
@property (nonatomic, assign) int years;
@property (nonatomic, strong) NSString* address;
@property (nonatomic, strong) NSString* gender;
@property (nonatomic, strong) NSArray* subjects;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Teacher : NSObject

@property (nonatomic, strong) NSString* math;
@property (nonatomic, strong) NSString* english;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface School : NSObject

@property (nonatomic, strong) NSString* term2;
@property (nonatomic, strong) NSNumber* grade;
@property (nonatomic, assign) int class;
@property (nonatomic, strong) Teacher* teachers;
// copy makes the setter keep an immutable snapshot, so a mutable array passed in can change later
// without affecting this one.
@property (nonatomic, copy) NSArray* slogans;
@property (nonatomic, strong) NSMutableArray* students; // array of Student

- (id)initWithDictionary:(NSDictionary*)dict;

@end

