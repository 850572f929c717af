// Declares a root, its child and its array item class without explicit backing variables. Inside
// the nonnull region every object property is marked nullable, so callers must be ready for nil;
// the int properties can't carry the mark. Child classes precede the root, which uses them as
// types.
NS_ASSUME_NONNULL_BEGIN

@interface students_Item : NSObject

@property (nonatomic, strong, nullable) NSString* name;
@property (nonatomic, assign) int age;
@property (nonatomic, strong, nullable) NSString* address;
@property (nonatomic, strong, nullable) NSString* gender;
@property (nonatomic, strong, nullable) NSArray<NSString *>* subjects;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

@interface Tteachers : NSObject

@property (nonatomic, strong, nullable) NSString* math;
@property (nonatomic, strong, nullable) NSString* english;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, strong, nullable) NSString* term;
@property (nonatomic, assign) int grade;
@property (nonatomic, assign) int class;
@property (nonatomic, strong, nullable) Tteachers* teachers;
// Its elements have no declared type, unlike those of students.
@property (nonatomic, strong, nullable) NSArray* slogans;
@property (nonatomic, strong, nullable) NSArray<students_Item *>* students; // array of students_Item

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

NS_ASSUME_NONNULL_END
