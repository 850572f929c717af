#import "TRoot.h"

@implementation students_Item

@synthesize name = _name;
@synthesize age = _age;
@synthesize address = _address;
@synthesize gender = _gender;
@synthesize subjects = _subjects;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.name = [dict objectForKey:@"name"];
        self.age = [[dict objectForKey:@"age"] intValue];
        self.address = [dict objectForKey:@"address"];
        self.gender = [dict objectForKey:@"gender"];
        self.subjects = [dict objectForKey:@"subjects"];
    }
    return self;
}

@end

@implementation Tteachers

@synthesize math = _math;
@synthesize english = _english;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.math = [dict objectForKey:@"math"];
        self.english = [dict objectForKey:@"english"];
    }
    return self;
}

@end

@implementation TRoot

@synthesize term = _term;
@synthesize grade = _grade;
@synthesize class = _class;
@synthesize teachers = _teachers;
@synthesize slogans = _slogans;
@synthesize students = _students;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.term = [dict objectForKey:@"term"];
        self.grade = [[dict objectForKey:@"grade"] intValue];
        self.class = [[dict objectForKey:@"class"] intValue];
        self.teachers = [[Tteachers alloc] initWithDictionary:[dict objectForKey:@"teachers"]];
        self.slogans = [dict objectForKey:@"slogans"];

        NSArray* rawArray_students = [dict objectForKey:@"students"];
        NSMutableArray* array_students = [NSMutableArray arrayWithCapacity:[rawArray_students count]];
        for (NSDictionary* sub_students in rawArray_students)
        {
            students_Item* item = [[students_Item alloc] initWithDictionary:sub_students];
            [array_students addObject:item];
        }
        self.students = array_students;

    }
    return self;
}

@end

